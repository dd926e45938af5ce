// ScriptedPresenter.h - a message-box presenter for tests: records every box and answers from
// a list, or with the box's default button when the list is used up.
#pragma once
#include "toolkit/MessageBoxes.h"

#include <deque>
#include <vector>

class ScriptedPresenter : public MessagePresenter {
public:
  // Installs itself for its lifetime.
  ScriptedPresenter();
  ~ScriptedPresenter() override;

  // The next box is answered with `button` (IDYES, IDNO, IDOK ...).
  ScriptedPresenter& Answer(int button);
  int Show(const MessageRequest& request) override;

  const std::vector<MessageRequest>& Boxes() const { return m_boxes; }
  static UINT Icon(const MessageRequest& r) { return r.type & MB_ICONMASK; }
  static UINT Buttons(const MessageRequest& r) { return r.type & MB_TYPEMASK; }
  static UINT DefaultButton(const MessageRequest& r) { return r.type & MB_DEFMASK; }

private:
  MessagePresenter* m_previous;
  std::deque<int> m_answers;
  std::vector<MessageRequest> m_boxes;
};
