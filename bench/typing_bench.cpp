// Typing into a long program in the program editor: the time from a key press
// to the repainted editor, for every key of a typed statement (offscreen).
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

#include "ide/editor/code_editor.h"

namespace {

// The processor time of this thread: on a busy machine the wall time also
// counts the time other processes had.
double threadMs()
{
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

QString longProgram(int lines)
{
  QStringList text{QStringLiteral("ΠΡΟΓΡΑΜΜΑ Μεγάλο"), QStringLiteral("ΜΕΤΑΒΛΗΤΕΣ"),
                   QStringLiteral("  ΑΚΕΡΑΙΕΣ: ι, σ"), QStringLiteral("ΑΡΧΗ")};
  // Six-line loop blocks are added whole while the text is shorter than lines - 1, so the result
  // can exceed the request: 5000 gives 4 + 833 × 6 = 5002 lines, then 5003 with the closing line.
  while (text.size() < lines - 1) {
    text << QStringLiteral("  ΓΙΑ ι ΑΠΟ 1 ΜΕΧΡΙ 10 ! σχόλιο www.example.org")
         << QStringLiteral("    ΑΝ ι MOD 2 = 0 ΤΟΤΕ") << QStringLiteral("      σ <-- σ + ι * 2.5")
         << QStringLiteral("    ΤΕΛΟΣ_ΑΝ") << QStringLiteral("    ΓΡΑΨΕ 'τιμή!', σ")
         << QStringLiteral("  ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ");
  }
  text << QStringLiteral("ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ");
  return text.join(QLatin1Char('\n'));
}

}  // namespace

int main(int argc, char** argv)
{
  // This is set before QApplication is built, because Qt picks its platform plugin when the
  // application object is created.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  kyps::ide::CodeEditor editor;
  editor.enableLanguageAids();
  editor.resize(1000, 700);
  editor.show();
  editor.setEditorText(longProgram(5000));
  editor.setCursorPosition(2500, 0);
  // A first synchronous paint, so the first timed key does not carry the cost of the initial
  // paint.
  editor.repaint();

  const QString typed = QStringLiteral("  ΑΝ σ > 100 ΤΟΤΕ ΓΡΑΨΕ 'πολύ', σ ! έλεγχος\n");
  std::vector<double> ms, cpu;
  for (int round = 0; round < 5; ++round) {
    for (QChar c : typed) {
      QElapsedTimer timer;
      timer.start();
      const double cpuStart = threadMs();
      const int key = c == QLatin1Char('\n') ? Qt::Key_Return : 0;
      // Enter is sent as Qt::Key_Return with no text. Every other character is sent with key code
      // 0 and the character itself as the event text.
      QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, c == QLatin1Char('\n') ? QString() : QString(c));
      QApplication::sendEvent(&editor, &press);
      // sendEvent delivers the key synchronously and repaint paints at once, so both the edit and
      // the repaint fall inside the timed span.
      editor.repaint();
      ms.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
      cpu.push_back(threadMs() - cpuStart);
      if (qEnvironmentVariableIsSet("KYPS_SLOW_KEYS") && ms.back() > 16)
        std::printf("slow key %s: %.1f ms\n",
                    c == QLatin1Char('\n') ? "Enter" : QString(c).toUtf8().constData(), ms.back());
    }
  }
  // Each list is sorted on its own, so afterwards the wall and processor times at one index may
  // come from different keys.
  for (std::vector<double>* times : {&ms, &cpu}) std::sort(times->begin(), times->end());
  // Percentiles are read by index into the sorted lists: with 200 samples the median is entry 100
  // and the 95% mark is entry 190.
  std::printf(
      "typing into 5000 lines, %zu keys, per key: wall median %.2f ms, 95%% %.2f ms, max %.2f ms; "
      "processor median %.2f ms, 95%% %.2f ms, max %.2f ms\n",
      ms.size(), ms[ms.size() / 2], ms[ms.size() * 95 / 100], ms.back(), cpu[cpu.size() / 2],
      cpu[cpu.size() * 95 / 100], cpu.back());
  return 0;
}
