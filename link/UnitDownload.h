#pragma once
// Link check and image download: com_link, down_load, eeprom_down_load,
// bootloader_down_load.

// Link command 0xE1 and version query 0x45; shows the programmer's firmware
// version in status panel 0. True when the programmer answered the link command.
bool com_link();
