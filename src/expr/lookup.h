#pragma once
// Finding what a name stands for: in the check-time symbol table while no
// program runs, in the running activation's variables while one does.
#include "core/session.h"

namespace kyps {

// The caller clears the record, sets Name and, to look for one kind only,
// Info ("ΣΤΑΘΕΡΑ"). On success the record describes the symbol: its line,
// spelling, plural type, value (empty when not known), module and kind. An
// array's name alone stands for the whole array, typed in words
// ("Μονοδιάστατος πίνακας 10 ΑΚΕΡΑΙΩΝ") and with no value; an element name
// with "°" for an index not yet known ("Α[°,2]") finds the type of some
// element, without a value. A built-in function's name counts as found.
// position and length locate the name in the expression under evaluation:
// using a variable that was never given a value is reported there while a
// program runs.
bool LookUpSymbol(Session& s, Tsymrec& sym, int position, int length);

// The same lookup for a name of the expression under evaluation, with the
// kind filter of constants-only evaluation, giving only the type and the
// value: found or not, the result is that of LookUpSymbol. While a program
// runs it reads the store without filling a symbol record, since every
// evaluation of every statement resolves its names.
bool LookUpName(Session& s, std::string_view name, int position, int length, Text& type, Text& value);

// While a program runs: the store row of a variable or constant of the
// running activation named so, as LookUpName finds it; none for a whole
// array or a name the store lacks. Reports nothing.
const StoreRow* FindScalarInStore(const Session& s, std::string_view name);
// While a program runs: the store row of the last element of the running
// activation's array named so ("Π[10,5]" for Π), none for any other name.
const StoreRow* FindArrayInStore(const Session& s, std::string_view name);
// The plural type word of a store row's singular one: "ΑΚΕΡΑΙΑ" -> "ΑΚΕΡΑΙΕΣ".
const Text& PluralStoreType(const Text& type);

}  // namespace kyps
