#pragma once
// The program editor's colouring and folding of ΓΛΩΣΣΑ. Lines are coloured by
// the engine's styler as the editor asks for them (from the first changed line
// to the end of the view), and each line's fold level comes from the regions
// open at its end, kept per line so that restyling starts where the text
// changed.
#include <Qsci/qscilexercustom.h>

#include <cstdint>
#include <vector>

namespace kyps::ide {

class GlossaLexer : public QsciLexerCustom {
  Q_OBJECT

 public:
  explicit GlossaLexer(QObject* parent = nullptr);

  const char* language() const override { return "Glossa"; }
  QString description(int style) const override;
  QColor defaultColor(int style) const override;
  QColor defaultPaper(int style) const override;
  QFont defaultFont(int style) const override;
  const char* wordCharacters() const override;
  void styleText(int start, int end) override;

  // Every style in this family and size, keeping each style's weight.
  void setEditorFont(const QString& family, int pointSize);

  // The style of web addresses, which the editor makes clickable.
  static int webAddressStyle();

 private:
  // The regions open at the end of a line, innermost last, and the unit
  // whose heading waits for its ΑΡΧΗ.
  struct FoldState {
    std::vector<std::uint8_t> open;
    std::uint8_t pendingUnit = 0;
  };
  void styleLine(int line, FoldState& state);

  QString m_family;
  int m_pointSize = 10;
  std::vector<FoldState> m_lineStates;
};

}  // namespace kyps::ide
