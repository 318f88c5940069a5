# cmake -DINPUT=FILE -DOUTPUT=HEADER -DNAME=IDENTIFIER -P EmbedText.cmake
# Writes a header that holds the text of FILE as one string, constexpr char NAME[], so that a
# file of res/ is part of the program without a resource system.
file(READ ${INPUT} text)
string(FIND "${text}" ")gyrelith\"" clash)
if(NOT clash EQUAL -1)
    message(FATAL_ERROR "${INPUT} holds the end of the raw string that embeds it")
endif()
file(WRITE ${OUTPUT}.new "#pragma once\n\ninline constexpr char ${NAME}[] = R\"gyrelith(${text})gyrelith\";\n")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
