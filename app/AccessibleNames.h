#pragma once

class TForm1;

// Gives assistive technology names for what the window shows: each panel
// box is named by its caption, the box under "Sens" says what it shows, and
// the map is a graphic whose description says how many trains run.
void NameForAssistiveTechnology(TForm1& form);

// Brings the map's description up to date with the running trains.
void DescribeMap(TForm1& form);
