#pragma once
// Greek texts for Qt's own dialogs and menus (the file dialogs, the buttons
// of message boxes, the edit menus of text fields, the scroll bars), for
// which Qt ships no Greek translation.
#include <QTranslator>

namespace kyps::ide {

class GreekStandardTexts : public QTranslator {
  Q_OBJECT

 public:
  using QTranslator::QTranslator;

  QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                    int n = -1) const override;
  bool isEmpty() const override { return false; }
};

// Installs the texts for the whole application, once.
void InstallGreekStandardTexts();

}  // namespace kyps::ide
