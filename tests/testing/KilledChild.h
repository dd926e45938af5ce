// KilledChild.h - a helper program killed at a random moment (POSIX, host build): started
// with its standard output on a pipe, on which it reports each finished step as a number on
// a line of its own, so that the test knows which steps a kill may have interrupted.
#pragma once

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

extern char** environ;

namespace killtest {

// The seed of a run: ZT_KILL_SEED when set (to repeat a failure), else a fresh one.
inline std::uint32_t Seed() {
  if (const char* given = std::getenv("ZT_KILL_SEED"))
    return static_cast<std::uint32_t>(std::strtoul(given, nullptr, 10));
  return std::random_device{}();
}

class Child {
public:
  Child() = default;
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  ~Child() {
    if (m_pid > 0)
      Kill();
  }

  // Starts args[0] (a path) with the rest as its arguments, in the working directory.
  bool Start(const std::vector<std::string>& args) {
    int fds[2];
    if (pipe(fds) != 0)
      return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    std::vector<char*> argv;
    for (const std::string& arg : args)
      argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (failed != 0) {
      close(fds[0]);
      return false;
    }
    m_pid = pid;
    m_out = fds[0];
    m_reports = 0;
    m_last = -1;
    m_pending.clear();
    return true;
  }

  // Reads reports until `count` of them have come; false when the child ended first or sent
  // nothing for ten seconds.
  bool WaitForReports(long count) {
    while (m_reports < count)
      if (!ReadSome(10000))
        return false;
    return true;
  }

  // Kills the child, collects it and reads what it reported before it died.
  void Kill() {
    kill(m_pid, SIGKILL);
    Collect();
  }

  // Waits for the child to end by itself; its exit status, or -1 when it did not exit.
  int Finish() { return Collect(); }

  long Reports() const { return m_reports; }
  long LastReport() const { return m_last; } // -1 before the first

private:
  bool ReadSome(int timeoutMs) {
    pollfd fd = {m_out, POLLIN, 0};
    if (poll(&fd, 1, timeoutMs) <= 0)
      return false;
    char buffer[256];
    ssize_t got = read(m_out, buffer, sizeof buffer);
    if (got <= 0)
      return false;
    m_pending.append(buffer, static_cast<std::size_t>(got));
    for (std::size_t end; (end = m_pending.find('\n')) != std::string::npos;) {
      m_last = std::strtol(m_pending.substr(0, end).c_str(), nullptr, 10);
      ++m_reports;
      m_pending.erase(0, end + 1);
    }
    return true;
  }

  int Collect() {
    int status = 0;
    waitpid(m_pid, &status, 0);
    m_pid = -1;
    while (ReadSome(0)) {
    }
    close(m_out);
    m_out = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  pid_t m_pid = -1;
  int m_out = -1;
  long m_reports = 0;
  long m_last = -1;
  std::string m_pending;
};

} // namespace killtest
