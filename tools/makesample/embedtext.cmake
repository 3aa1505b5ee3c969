# Writes a C++ source holding the text of a file as one string, so makesample carries its data
# and needs no file beside it at run time:
#   cmake -DIN=<text file> -DOUT=<source> -DNAME=<variable> -P embedtext.cmake
file(READ ${IN} text)
string(FIND "${text}" ")EMBEDDED\"" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "${IN} holds the closing mark of the raw string")
endif()
file(WRITE ${OUT}.tmp "// Generated from ${IN} by embedtext.cmake; do not edit.\nnamespace samplegen {\nextern const char ${NAME}[];\nconst char ${NAME}[] = R\"EMBEDDED(${text})EMBEDDED\";\n} // namespace samplegen\n")
file(COPY_FILE ${OUT}.tmp ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.tmp)
