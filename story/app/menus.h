#pragma once

#include "windowing/menus/menu_item.h"

namespace story {

// File, Edit, Print and Help, with all their items.
windowing::MenuItemPtr makeMenus();

}  // namespace story
