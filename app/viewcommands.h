#pragma once

class CZelView;
class CommandTable;

// The view's commands: which menu and toolbar command calls which of view's handlers, and
// which update handler checks or greys its item. view outlives the table's use of them.
void BindViewCommands(CZelView& view, CommandTable& table);
