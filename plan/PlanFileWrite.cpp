// PlanFileWrite.cpp - replacing a plan file as a whole, so that the telephone system never
// reads half a plan and a failed write leaves the old plan as it was.
#include <string>

#include "plan/PlanWriter.h"
#include "platform/File.h"

namespace {

bool WriteAll(zt::File& file, const std::string& text) {
  return file.WriteAt(0, text.data(), text.size()) == static_cast<std::int64_t>(text.size());
}

// Replaces the file's bytes by text, the file cut to its length and written through.
bool PutText(zt::File& file, const std::string& text) {
  return WriteAll(file, text) && file.Truncate(text.size()) && file.Flush();
}

// The fallback when the plan cannot be replaced: the old way, rewriting it in place. The old
// bytes are read first and put back when the rewrite fails, so a full disk or a failing device
// half-way through does not leave a torn plan behind.
bool RewriteInPlace(const char* path, const std::string& text, int* error) {
  zt::File file;
  std::string old;
  std::int64_t size = -1;
  bool ok = file.Open(path, zt::File::Mode::ReadWrite) && (size = file.Size()) >= 0;
  if (ok) {
    old.resize(static_cast<std::size_t>(size));
    ok = file.ReadAt(0, &old[0], old.size()) == size;
  }
  if (ok && PutText(file, text))
    return true;
  *error = file.LastError();
  if (ok)
    PutText(file, old);
  return false;
}

} // namespace

PlanWriteResult ReplacePlanText(const char* path, const std::string& text) {
  using Failure = PlanWriteResult::Failure;
  if (path == nullptr || path[0] == '\0')
    return {Failure::InvalidName, 0};
  // A file marked read-only is refused on every platform; a POSIX rename would replace it,
  // and an administrator could open it for writing.
  if (zt::FileMarkedReadOnly(path))
    return {Failure::ReadOnlyFile, zt::AccessDeniedError()};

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
  if (zt::MoveFileOver(temp.c_str(), path, &error))
    return {};
  PlanWriteResult result{Failure::Replace, error};
  if (zt::FileExists(path) && RewriteInPlace(path, text, &error))
    result = {};
  else if (error != 0)
    result.error = error;
  zt::RemoveFile(temp.c_str());
  return result;
}
