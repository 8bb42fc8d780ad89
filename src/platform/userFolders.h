#pragma once

#include <QString>

// The user's folders, after the XDG base-directory rules.
namespace UserFolders {

// Each is the variable's value when it is an absolute path, else the default.

// $XDG_DATA_HOME, else ~/.local/share: the settings folder and default log files live here.
QString dataHome();
// $XDG_CONFIG_HOME, else ~/.config: the stored values and the port map live here.
QString configHome();

}  // namespace UserFolders
