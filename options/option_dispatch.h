#pragma once
// Option words: encoder and decoder dispatch, option placement, information panel.
#include <string>
#include <vector>

// config_option := 0xFF, run the selected model's encoder, place bytes 0..31 at the
// option area and the option copy, reload the ROM view.
void show_config_byte();
// The same without the ROM view.
void encode_options();
// Sets the option slots from the option bytes in the image (selected model's decoder).
void anal_cfg();
// Redraws the information panel and stores the option, EEPROM and boot-loader CRCs.
void show_config();
// Loads the ROM view from file_buf and clears its modified mark.
void refresh_hexeditor();

// The lines that the last show_config gave the information panel.
const std::vector<std::string>& info_panel_lines();
