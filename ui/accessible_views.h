#pragma once

// Makes the window a frame, the dump a text, the widget named
// "notice" a notification and the overview a window whose value is
// its cursor's frame, for screen readers: Qt's own views of them are a
// filler, nothing, a filler and a filler.
void installAccessibleViews();
