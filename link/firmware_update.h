#pragma once
// Programmer firmware update over the boot loader's IAP frames:
//   69 cmd N payload... sum, sum = 0xFF - ((N + payload) mod 256)
// 0x07 erase, 0x09 write (4-byte address, 16/32/48 data bytes), 0x08 restart.
#include <cstdint>
#include <string>
#include <vector>

#include "link/firmware_file.h"
#include "platform/hid/hid.h"

// The IAP frame for a command and its payload.
std::vector<uint8_t> iap_frame(uint8_t command, const std::vector<uint8_t>& payload);
// The write frame of a group.
std::vector<uint8_t> iap_write_frame(const IapWrite& w);

// True when the device is the programmer simulator, which alone may receive a
// stand-in firmware image.
bool accepts_stand_in_firmware(const hid::HidDevice& dev);

// Updates the programmer's firmware from srec_name. Sets tx_flag on failure, after
// the step's own message. The file is read and checked before anything is sent; a
// refused write frame ends the update without restarting into a half-written image.
void antosrec_update(const std::string& srec_name);

// Goes on with an update that a lost link cut off after the programmer had
// switched to its boot loader: erase, write and restart, without the switch.
// Sets tx_flag on failure, after the step's own message.
void antosrec_resume(const std::string& srec_name);

// True when the last reply read (receive_ack) came from the boot loader, not
// from the programmer's firmware: the programmer is waiting in its boot loader.
bool answered_by_boot_loader();
