// App.h - the application object: instance initialisation and the process's arguments.
#pragma once
#include <string>
#include <vector>

class Dialog;

class App {
public:
  App() = default;
  virtual ~App() = default;
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // Runs InitInstance with the process's command line and returns the exit code: a dialog
  // program does all of its work there and returns false, which ends the program with 0;
  // true runs a message loop until WM_QUIT.
  int Run();
  // Called once at start.
  virtual bool InitInstance() = 0;

  // The arguments after the program name.
  const std::vector<std::string>& Arguments() const { return m_arguments; }
  void SetArguments(std::vector<std::string> arguments) { m_arguments = std::move(arguments); }
  Dialog* MainWindow() const { return m_mainWindow; }

protected:
  // Gives the dialogs the platform's current look of controls.
  void Enable3dControls();
  Dialog* m_mainWindow = nullptr;

private:
  std::vector<std::string> m_arguments;
};

// The process's arguments after the program name, as the C runtime split them.
std::vector<std::string> ProcessArguments();
