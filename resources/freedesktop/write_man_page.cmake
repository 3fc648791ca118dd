# cmake -DPROGRAM=kypselida -DOUT=kypselida.1 -DVERSION=x.y.z -P write_man_page.cmake
# Writes the manual page from the text of `kypselida --help`, so that the two
# never disagree.
execute_process(COMMAND "${PROGRAM}" --help OUTPUT_VARIABLE usage RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --help failed: ${rc}")
endif()
# roff: a backslash is \e, a minus sign \-, and a line may not begin with a control character.
string(REPLACE "\\" "\\e" usage "${usage}")
string(REPLACE "-" "\\-" usage "${usage}")
string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" usage "${usage}")
file(WRITE "${OUT}"
  ".TH KYPSELIDA 1 \"\" \"Κυψελίδα ${VERSION}\" \"Εντολές χρήστη\"\n"
  ".SH NAME\n"
  "kypselida \\- έλεγχος, εκτέλεση και διάγραμμα ροής προγραμμάτων ΓΛΩΣΣΑΣ\n"
  ".SH ΠΕΡΙΓΡΑΦΗ\n"
  ".nf\n"
  "${usage}"
  ".fi\n"
  ".SH ΔΕΙΤΕ ΕΠΙΣΗΣ\n"
  "Ο οδηγός του προγράμματος στο γραφικό περιβάλλον (\\fBkypselida\\-ide\\fR, F1).\n")
