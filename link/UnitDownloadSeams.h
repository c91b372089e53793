#pragma once
// The image transfers of the download road: each sends its image in 16-byte
// frames and tells whether every frame was answered.
bool down_load();
bool eeprom_down_load();
bool bootloader_down_load();
