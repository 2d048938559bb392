// A regular file as a source and a file replacement as a sink of the INI engine, so that the
// settings file is read and written in chunks and never held whole in memory.
#pragma once

#include <utility>

#include "platform/file_replacement.h"
#include "platform/regular_file.h"
#include "settings/ini_stream.h"

namespace dudedur::settings {

class FileSource : public IniSource {
  public:
    explicit FileSource(platform::RegularFile file) : file_(std::move(file)) {}
    Result<std::size_t> Read(char* buffer, std::size_t size) override {
        return file_.Read(buffer, size);
    }

  private:
    platform::RegularFile file_;
};

class ReplacementSink : public IniSink {
  public:
    explicit ReplacementSink(platform::FileReplacement& file) : file_(file) {}
    Status Write(std::string_view data) override { return file_.Write(data); }

  private:
    platform::FileReplacement& file_;
};

}  // namespace dudedur::settings
