# Writes OUTPUT, a C++ source that defines PageFiles() (page_files.h) holding the bytes of every
# file of FILES ("|" between the names) under its name without the folder. Every byte is written
# as an escape, so any text or picture comes through unchanged.
string(REPLACE "|" ";" files "${FILES}")
set(definitions "")
set(rows "")
set(index 0)
foreach(file IN LISTS files)
    get_filename_component(name "${file}" NAME)
    file(READ "${file}" hex HEX)
    string(LENGTH "${hex}" length)
    set(literal "")
    # 40 bytes a line keeps the lines of the source short.
    set(start 0)
    while(start LESS length)
        string(SUBSTRING "${hex}" ${start} 80 chunk)
        string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" chunk "${chunk}")
        string(APPEND literal "\n    \"${chunk}\"")
        math(EXPR start "${start} + 80")
    endwhile()
    if(literal STREQUAL "")
        set(literal " \"\"")
    endif()
    string(APPEND definitions "constexpr char kFile${index}[] =${literal};\n")
    string(APPEND rows "    {\"${name}\", {kFile${index}, sizeof kFile${index} - 1}},\n")
    math(EXPR index "${index} + 1")
endforeach()

set(source "// Made at build time by src/serve/page/embed_files.cmake from the page's files.
#include \"serve/page/page_files.h\"

#include <array>

namespace dudedur::serve {

namespace {

${definitions}
constexpr std::array<PageFile, ${index}> kPageFiles = {{
${rows}}};

}  // namespace

std::span<const PageFile> PageFiles() { return kPageFiles; }

}  // namespace dudedur::serve
")
file(WRITE "${OUTPUT}" "${source}")
