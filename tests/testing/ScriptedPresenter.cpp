// ScriptedPresenter.cpp - recording and answering message boxes in tests.
#include "tests/testing/ScriptedPresenter.h"

// Keeps the presenter that SetMessagePresenter hands back and restores it in the destructor, so
// instances nest only when destroyed in the reverse order of their creation.
ScriptedPresenter::ScriptedPresenter() : m_previous(SetMessagePresenter(this)) {}

ScriptedPresenter::~ScriptedPresenter() {
  SetMessagePresenter(m_previous);
}

ScriptedPresenter& ScriptedPresenter::Answer(int button) {
  m_answers.push_back(button);
  return *this;
}

int ScriptedPresenter::Show(const MessageRequest& request) {
  m_boxes.push_back(request);
  if (!m_answers.empty()) {
    int answer = m_answers.front();
    m_answers.pop_front();
    return answer;
  }
  // Enter on the box: its default button.
  static const int first[] = {IDOK, IDOK, IDABORT, IDYES, IDYES, IDRETRY, IDCANCEL};
  static const int second[] = {IDOK, IDCANCEL, IDRETRY, IDNO, IDNO, IDCANCEL, IDTRYAGAIN};
  UINT buttons = Buttons(request);
  if (buttons > 6)
    return IDOK;
  // Both tables are indexed by the MB_TYPEMASK value: MB_YESNO is 4, so with MB_DEFBUTTON2 Enter
  // gives second[4], IDNO.
  return DefaultButton(request) == MB_DEFBUTTON2 ? second[buttons] : first[buttons];
}
