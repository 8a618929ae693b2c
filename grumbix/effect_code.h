#pragma once

namespace grumbix {

// The game's sounds (playEffect) and small ready-made drawings (drawByCode).
enum class EffectCode {
    selection = 111,
    removal = 112,
    allClearedSweep = 140,
    noMoreMovesSweep = 141,
    placementTune = 142,
    allClearedMessage = 1001,
    noMoreMovesMessage = 1002,
    finalLabel = 1010,
    abortQuestion = 1300,
    eraseQuestion = 1400,
    firstPressedButton = 1700,  // one follows for each CommandCode
};

}  // namespace grumbix
