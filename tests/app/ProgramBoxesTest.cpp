// ProgramBoxesTest.cpp - the boxes of the table layer and of the toolkit reach the program's
// presenter with the program's caption.
#include "app/ProgramBoxes.h"
#include "app/SchedulerValues.h"
#include "lib/CDatabase.h"
#include "tests/app/AppFixture.h"
#include "tests/testing/ScriptedPresenter.h"

#include <string>

namespace {

using ProgramBoxes = AppFixture;

TEST_F(ProgramBoxes, TableErrorsAreWarningsOnThePresenter) {
  const FIELD4INFO fields[] = {{"NAME", 'C', 5, 0}, {nullptr, 0, 0, 0}};
  const std::string path = work.File("boxes.dbf");
  ScriptedPresenter boxes;
  CDatabase table;
  ASSERT_EQ(1, table.Create(path.c_str(), fields));
  table.Go(5);
  table.Close();
  ASSERT_EQ(1u, boxes.Boxes().size());
  const MessageRequest& box = boxes.Boxes()[0];
  EXPECT_EQ("CDatabase::Go", box.text);
  EXPECT_EQ("Error !", box.caption);
  EXPECT_EQ(errorCaption, box.caption);
  EXPECT_EQ(static_cast<UINT>(MB_ICONEXCLAMATION), ScriptedPresenter::Icon(box));
  EXPECT_EQ(static_cast<UINT>(MB_OK), ScriptedPresenter::Buttons(box));
}

} // namespace
