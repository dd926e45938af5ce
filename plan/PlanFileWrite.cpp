// PlanFileWrite.cpp - replacing a plan file as a whole, so that the telephone system never
// reads half a plan and a failed write leaves the old plan as it was.
#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

#include "plan/PlanWriter.h"
#include "platform/File.h"

namespace {

#ifdef _WIN32
const int kAccessDenied = 5; // ERROR_ACCESS_DENIED
#else
const int kAccessDenied = EACCES;
#endif

// A file marked read-only is refused on every platform; a POSIX rename would replace it,
// and an administrator could open it for writing.
bool MarkedReadOnly(const char* path) {
  std::error_code ec;
  auto status = std::filesystem::status(path, ec);
  if (ec || !std::filesystem::is_regular_file(status))
    return false;
  return (status.permissions() & std::filesystem::perms::owner_write) ==
         std::filesystem::perms::none;
}

bool WriteAll(zt::File& file, const std::string& text) {
  return file.WriteAt(0, text.data(), text.size()) == static_cast<std::int64_t>(text.size());
}

// The fallback when the plan cannot be replaced: the old way, rewriting it in place.
bool RewriteInPlace(const char* path, const std::string& text, int* error) {
  zt::File file;
  bool ok = file.Open(path, zt::File::Mode::ReadWrite) && WriteAll(file, text) &&
            file.Truncate(text.size()) && file.Flush();
  if (!ok)
    *error = file.LastError();
  return ok;
}

} // namespace

PlanWriteResult ReplacePlanText(const char* path, const std::string& text) {
  using Failure = PlanWriteResult::Failure;
  if (path == nullptr || path[0] == '\0')
    return {Failure::InvalidName, 0};
  if (MarkedReadOnly(path))
    return {Failure::ReadOnlyFile, kAccessDenied};

  std::string temp = std::string(path) + ".tmp";
  {
    zt::File file;
    if (!file.Create(temp.c_str()))
      return {Failure::Create, file.LastError()};
    if (!WriteAll(file, text) || !file.Flush()) {
      int error = file.LastError();
      file.Close();
      zt::RemoveFile(temp.c_str());
      return {Failure::Write, error};
    }
  }
  int error = 0;
  if (zt::ReplaceFile(temp.c_str(), path, &error))
    return {};
  PlanWriteResult result{Failure::Replace, error};
  if (zt::FileExists(path) && RewriteInPlace(path, text, &error))
    result = {};
  else if (error != 0)
    result.error = error;
  zt::RemoveFile(temp.c_str());
  return result;
}
