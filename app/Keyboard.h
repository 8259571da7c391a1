#pragma once

class TForm1;

// The main window's keys, working wherever the focus is in the window
// (an edit box keeps the letters typed into it), and button tooltips that
// name them.
void InstallKeys(TForm1& form);
