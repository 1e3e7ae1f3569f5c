#pragma once
// The menu behind the hidden main-menu item 7: choose the processing mode.

// 8888 when the mode name in TSessionData was changed; -1 on Cancel, when the
// chosen mode is the current one, or when the console input has ended.
int ModeSelector();
