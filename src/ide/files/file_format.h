#pragma once
// Program and data files on disk: one line per text line, each ended by CR LF,
// in Windows-1253 (files that are UTF-8 are read as such), and the names the
// file commands derive from a program's path.
#include <QString>
#include <QStringList>
#include <vector>

#include "core/text/codec.h"

namespace kyps::ide {

struct LoadedFile {
  QString text;   // without the line end of the last line
  QString error;  // a Greek explanation; empty when the file was read
};
LoadedFile ReadTextFile(const QString& path);

struct SavedFile {
  bool ok = false;
  QString error;                          // when the disk refused the file
  std::vector<Unrepresentable> problems;  // characters the code page cannot hold
};
// Writes through a temporary file in the same folder that then replaces the
// target, so a failed save leaves the previous file as it was. Nothing is
// written when a character cannot be stored. An empty last line is the line
// end of the line before it, as editors show it.
SavedFile WriteTextFile(const QString& path, const QStringList& lines);

// The bytes WriteTextFile stores, or the characters that prevent it.
struct EncodedFile {
  std::string bytes;
  std::vector<Unrepresentable> problems;
};
EncodedFile EncodeTextFile(const QStringList& lines);

// A file that exists and that no one may write to, or that we may not.
bool IsReadOnlyFile(const QString& path);

// name with extension (".psc", ".txt") appended unless it ends in it, in any
// letter case: "prog.txt" -> "prog.txt.psc", "τιμές.TXT" stays.
QString WithExtension(const QString& name, const QString& extension);

// "/a/μέσος.psc" -> "/a/μέσος  [δεδομένα].txt"
QString DataFileNameFor(const QString& programPath);

// "/a/Άσκηση_1.psc" -> "Άσκηση_1 - Κυψελίδα"; no file -> "Κυψελίδα".
QString WindowTitleFor(const QString& programPath);

// The name after ΠΡΟΓΡΑΜΜΑ on the first line that starts with it (in any case
// and accents): «  πρόγραμμα  Άσκηση_1» -> "Άσκηση_1"; empty when none does.
QString ProgramTitle(const QStringList& lines);

}  // namespace kyps::ide
