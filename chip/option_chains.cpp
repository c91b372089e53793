/*
 * Sorts every model by its encoder or decoder rank in the chip table, once per chain, and hands
 * out a reference to that cached order.
 */
#include "chip/option_chains.h"

#include "chip/chip.h"

#include <algorithm>

namespace {

std::array<Model, kModelCount> ordered_by(uint8_t OptionFacts::*rank) {
    std::array<Model, kModelCount> models{};
    for (size_t i = 0; i < models.size(); ++i) models[i] = static_cast<Model>(i);
    // stable_sort keeps models with equal ranks in enumerator order.
    std::stable_sort(models.begin(), models.end(),
                     [rank](Model a, Model b) { return chip(a).options.*rank < chip(b).options.*rank; });
    return models;
}

} // namespace

const std::array<Model, kModelCount>& chain_order(OptionChain chain) {
    static const std::array<Model, kModelCount> encoder = ordered_by(&OptionFacts::encoder_rank);
    static const std::array<Model, kModelCount> decoder = ordered_by(&OptionFacts::decoder_rank);
    return chain == OptionChain::Encoder ? encoder : decoder;
}
