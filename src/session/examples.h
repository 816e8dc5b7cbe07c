#pragma once

#include "files/settingvalues.h"

#include <string>
#include <vector>

namespace session {

// The six built-in examples of the "Példák" menu: three free kicks and three
// flights in the box, each a settings record applied like a loaded file.
struct Example {
    const char* caption; // the menu item's caption, "Foci 1" … "Térben 3"
    files::SettingValues values;
};

const std::vector<Example>& examples();

// The example with this caption, or null.
const Example* exampleNamed(const std::string& caption);

} // namespace session
