/*
 * Reads and writes the text files of programs and data, and derives the names and titles that come
 * from a program's path. Reading goes through the engine's program-file reader and turns its text
 * back into a QString. Writing first encodes every line through the engine's conversion, then
 * stores the bytes through a QSaveFile, so the target is replaced only after a complete write. The
 * remaining helpers are pure string functions on paths and lines.
 */
#include "ide/files/file_format.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "core/program_file.h"
#include "core/text/charclass.h"
#include "ide/editor/editor_text.h"

namespace kyps::ide {
namespace {

// Drops at most one line end, and checks CR LF first so that "a\r\n" loses both characters.
// "a\n\n" becomes "a\n", which keeps the empty line before the last end.
QString withoutFinalLineEnd(QString text)
{
  if (text.endsWith(QLatin1String("\r\n")))
    text.chop(2);
  else if (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r')))
    text.chop(1);
  return text;
}

}  // namespace

LoadedFile ReadTextFile(const QString& path)
{
  const ProgramFile file = ReadProgramFile(std::filesystem::path(QFile::encodeName(path).toStdString()));
  // A file the engine reports a problem with gives an empty text and the engine's message in place
  // of the text.
  if (file.problem != FileProblem::None) return {{}, FromEngine(file.message)};
  return {withoutFinalLineEnd(FromEngine(file.text)), {}};
}

EncodedFile EncodeTextFile(const QStringList& lines)
{
  QStringList stored = lines;
  // An empty last line stands for the line end of the line before it: {"a", ""} is stored as the
  // same bytes as {"a"}.
  if (!stored.isEmpty() && stored.last().isEmpty()) stored.removeLast();
  EngineLines converted = ToEngineLines(stored.join(QLatin1Char('\n')));
  // One character that cannot be encoded cancels the whole encoding, so no partial bytes are
  // returned.
  if (!converted.problems.empty()) return {{}, std::move(converted.problems)};
  EncodedFile out;
  // No lines, or a single empty line, give zero bytes rather than a lone CR LF.
  if (stored.isEmpty()) return out;
  // Every line is stored with its CR LF, the last one included.
  for (const Text& line : converted.lines) out.bytes += line + "\r\n";
  return out;
}

SavedFile WriteTextFile(const QString& path, const QStringList& lines)
{
  EncodedFile encoded = EncodeTextFile(lines);
  if (!encoded.problems.empty()) return {false, {}, std::move(encoded.problems)};
  // Unbuffered, so that a short write shows in write()'s result instead of
  // being lost in a flush that commit() does not check.
  QSaveFile file(path);
  // The checks short-circuit: a failed open, a short write or a device error skips commit(), and
  // the QSaveFile then discards its temporary file on destruction.
  const bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
                       file.write(encoded.bytes.data(), static_cast<qint64>(encoded.bytes.size())) ==
                           static_cast<qint64>(encoded.bytes.size()) &&
                       file.error() == QFileDevice::NoError && file.commit();
  if (written) return {true, {}, {}};
  return {false,
          QStringLiteral("Δεν ήταν δυνατή η αποθήκευση στο αρχείο\n%1\n\n(%2)\n\n"
                         "Το αρχείο στον δίσκο δεν άλλαξε.")
              .arg(QDir::toNativeSeparators(path), file.errorString()),
          {}};
}

bool IsReadOnlyFile(const QString& path)
{
  const QFileInfo info(path);
  // A missing path or a folder is not read-only, so a save to a new name goes ahead.
  if (!info.exists() || info.isDir()) return false;
  const auto anyoneWrites = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
  return !(info.permissions() & anyoneWrites) || !info.isWritable();
}

QString WithExtension(const QString& name, const QString& extension)
{
  return name.endsWith(extension, Qt::CaseInsensitive) ? name : name + extension;
}

QString DataFileNameFor(const QString& programPath)
{
  QString base = programPath;
  // Only a .psc ending, in any case, is removed; any other extension stays in the name and the
  // data suffix follows it.
  if (base.endsWith(QLatin1String(".psc"), Qt::CaseInsensitive)) base.chop(4);
  return base + QStringLiteral("  [δεδομένα].txt");
}

QString WindowTitleFor(const QString& programPath)
{
  if (programPath.isEmpty()) return QStringLiteral("Κυψελίδα");
  QString name = QFileInfo(programPath).fileName();
  if (name.endsWith(QLatin1String(".psc"), Qt::CaseInsensitive)) name.chop(4);
  return name + QStringLiteral(" - Κυψελίδα");
}

QString ProgramTitle(const QStringList& lines)
{
  const Text heading = CP("ΠΡΟΓΡΑΜΜΑ");
  for (const QString& line : lines) {
    const Text text = ToEngine(line).text;
    // The heading is compared after upper-casing, accent removal and trimming; the name is then
    // cut from the trimmed original text past the heading's length and trimmed again.
    if (!Trim(Atono(Upper(text))).starts_with(heading)) continue;
    const Text trimmed = Trim(text);
    return FromEngine(Trim(std::string_view(trimmed).substr(heading.size())));
  }
  return {};
}

}  // namespace kyps::ide
