// Every worked example of the help window's syntax page is a whole program
// that passes the check, so a pupil who copies one gets no error.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checker/check_command.h"
#include "resources.h"
#include "support/check_fixture.h"

namespace kyps::test {
namespace {

std::string Unescaped(std::string text)
{
  const std::pair<const char*, const char*> entities[] = {{"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}};
  for (auto [entity, plain] : entities)
    for (size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1))
      text.replace(at, std::string(entity).size(), plain);
  return text;
}

std::vector<std::string> Examples(std::string_view page)
{
  const std::string open = "<pre class=\"example\">", close = "</pre>";
  std::vector<std::string> found;
  for (size_t at = page.find(open); at != std::string_view::npos; at = page.find(open, at)) {
    at += open.size();
    const size_t end = page.find(close, at);
    if (end == std::string_view::npos) break;
    found.push_back(Unescaped(std::string(page.substr(at, end - at))));
  }
  return found;
}

class SyntaxPageExamples : public CheckFixture {};

TEST_F(SyntaxPageExamples, EveryExamplePassesTheCheck)
{
  const std::string_view page = resources::find("help-pages/syntax.html");
  const std::vector<std::string> examples = Examples(page);
  // one row for each element of the reference
  ASSERT_EQ(examples.size(), 17u);
  for (const std::string& example : examples) {
    SCOPED_TRACE(example);
    EXPECT_TRUE(check(example)) << Plain(s.error.message) << " / " << Plain(s.error.detail);
  }
}

}  // namespace
}  // namespace kyps::test
