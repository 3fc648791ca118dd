#pragma once
// A main window on the offscreen platform, with scripted dialogs and a
// temporary folder for files.
#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "ide/editor/code_editor.h"
#include "ide/files/file_commands.h"
#include "ide/run/console_view.h"
#include "ide/window/main_window.h"
#include "scripted_dialogs.h"

namespace kyps::ide::test {

struct WindowFixture {
  // recoveryFolder: where recovery copies live, a folder of this fixture when
  // empty; startAnswers: the answers to the yes/no questions of the start.
  explicit WindowFixture(const QString& commandLineFile = {}, const QString& recoveryFolder = {},
                         const QList<bool>& startAnswers = {})
  {
    auto scripted = std::make_unique<ScriptedDialogs>();
    dialogs = scripted.get();
    dialogs->yesNo = startAnswers;
    window = std::make_unique<MainWindow>(std::move(scripted));
    window->resize(1100, 750);
    window->show();
    QApplication::setActiveWindow(window.get());
    window->start(commandLineFile,
                  recoveryFolder.isEmpty() ? path(QStringLiteral("recovery")) : recoveryFolder);
  }

  MainWindow& w() { return *window; }
  const Commands& c() { return window->commands(); }
  CodeEditor& code() { return *window->programEditor(); }
  FileCommands& files() { return window->files(); }

  QString path(const QString& name) const { return dir.filePath(name); }
  void write(const QString& name, const QByteArray& bytes) const
  {
    QFile f(path(name));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  QByteArray read(const QString& name) const
  {
    QFile f(path(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  QTemporaryDir dir;
  ScriptedDialogs* dialogs = nullptr;
  std::unique_ptr<MainWindow> window;
};

// Windows-1253 bytes of a UTF-8 text, as files hold them.
inline QByteArray Cp1253(const QString& text)
{
  const std::string bytes = fromUtf8(text.toStdString()).text;
  return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

}  // namespace kyps::ide::test
