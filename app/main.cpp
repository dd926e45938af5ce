// main.cpp - the entry point of ztsched.exe.
#include "app/CSchedulerApp.h"

namespace {
CSchedulerApp theApp;
}

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  return theApp.Run();
}
