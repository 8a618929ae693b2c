/*
 * Declares the painters that the art generator calls, each returning its finished picture by
 * value.
 */
#pragma once

#include "tools/art/compiler.h"
#include "tools/art/picture.h"

// MABRELLE's three pictures.
namespace story {

tools::Picture paintDesk(const tools::Artwork& art);
tools::Picture paintBanner(const tools::Artwork& art);
tools::Picture paintLogo(const tools::Artwork& art);

}  // namespace story
