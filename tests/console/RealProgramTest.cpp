// Needs an X display with a window manager: run it through tests/desktop/with-display.

#include "tests/desktop/RunningProgram.h"
#include "tests/support/WindowTest.h"

using RealProgram = WindowTest;

TEST_F(RealProgram, PollsWritesAndExitsCleanly)
{
    line.Slave.Set(TTable::HoldingRegisters, 3, {123});
    TRunningProgram tolvex;
    tolvex.AwaitActive("Tolvex 1.1");
    tolvex.Click(frmVN->tbOpenPort);
    tolvex.Click(frmVN->btnMdPoll);
    ASSERT_TRUE(AwaitRequests(3));

    tolvex.DoubleClick(frmVN->vleModbusView->viewport(), CellCenter(2));
    tolvex.AwaitActive("Write to registers");
    tolvex.Click(frmWriteValue->edtValue);
    tolvex.Press({"End", "4"}); // behind the value that the grid has shown
    tolvex.Click(frmWriteValue->Button2);

    const auto memory = [&] { return line.Slave.Get(TTable::HoldingRegisters, 2, 3); };
    EXPECT_TRUE(Await([&] { return memory()[1] != 123; }));
    EXPECT_EQ(memory(), (TWords{0, 1234, 0}));
    EXPECT_EQ(tolvex.Close(), 0); // with the poll running and the dialog showing
}
