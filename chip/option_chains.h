#pragma once
// The order in which the option encoders and decoders test the selected chip: every
// model once, by its row's position in that chain (options.encoder_rank and
// options.decoder_rank).
#include "chip/model.h"

#include <array>

enum class OptionChain { Encoder, Decoder };

const std::array<Model, kModelCount>& chain_order(OptionChain chain);
