#pragma once
// The message page: the engine's HTML pages on white paper, and under them the
// help-topic strip that offers the page of the statement an error concerns.
#include <QToolButton>
#include <QWidget>

class QTextBrowser;

namespace kyps::ide {

// The strip's label: bold while the mouse is over it.
class TopicButton : public QToolButton {
  Q_OBJECT

 public:
  using QToolButton::QToolButton;

 protected:
  void enterEvent(QEnterEvent* e) override;
  void leaveEvent(QEvent* e) override;
};

class MessagePane : public QWidget {
  Q_OBJECT

 public:
  explicit MessagePane(QWidget* parent = nullptr);

  void showPage(const QString& html);
  QString pageText() const;  // the page as plain text

  // An empty caption hides the strip.
  void offerTopic(const QString& caption, const QString& page);
  bool topicOffered() const;
  QString topicCaption() const;
  QString topicPage() const { return m_topicPage; }
  TopicButton* topicButton() const { return m_topicButton; }

 signals:
  void topicChosen(const QString& page);

 private:
  QTextBrowser* m_browser;
  QWidget* m_strip;
  TopicButton* m_topicButton;
  QString m_topicPage;
};

}  // namespace kyps::ide
