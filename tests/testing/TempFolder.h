// TempFolder.h - a fresh folder for one test, removed with everything in it at the end.
#pragma once
#include <string>

class TempFolder {
public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& Path() const { return m_path; }
  // The full name of `name` inside the folder.
  std::string File(const std::string& name) const { return m_path + "\\" + name; }
  // Writes `bytes` to `name` inside the folder; false when that failed.
  bool Write(const std::string& name, const std::string& bytes) const;
  // The bytes of `name` inside the folder, "" when it cannot be read.
  std::string Read(const std::string& name) const;

private:
  std::string m_path;
};

// Runs the rest of a scope with `folder` as the working directory, going back afterwards.
class WorkingDirectory {
public:
  explicit WorkingDirectory(const std::string& folder);
  ~WorkingDirectory();
  WorkingDirectory(const WorkingDirectory&) = delete;
  WorkingDirectory& operator=(const WorkingDirectory&) = delete;

private:
  std::string m_previous;
};
