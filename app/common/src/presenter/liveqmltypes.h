#pragma once

// Makes the live value and CAN monitor types known to QML under "Corvak".
void registerLiveQmlTypes();
