/*
 * Builds the QR28F4356 option dialog on the shared Form4839 layout.
 */
#include "dialogs/flash8051/qr28f4356_dialog.h"

TFrmCfgQR28F4356* FrmCfgQR28F4356 = nullptr;

TFrmCfgQR28F4356::TFrmCfgQR28F4356() : Form4839("TFrmCfgQR28F4356", Model::QR28F4356, Kind::QR28F4356) {}
