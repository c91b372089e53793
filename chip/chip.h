#pragma once
// The chip table: one row per chip model with every fact that is a property of the
// chip, in groups. Code asks the row of a model (chip(m).memory.word14), never a
// list of models.
#include <array>

#include "chip/catalogue_facts.h"
#include "chip/check_facts.h"
#include "chip/download_facts.h"
#include "chip/file_facts.h"
#include "chip/memory_facts.h"
#include "chip/model.h"
#include "chip/option_facts.h"
#include "chip/read_back_facts.h"
#include "chip/read_command_facts.h"

struct Chip {
    Model model{};
    MemoryFacts memory;
    CheckFacts checks;
    ReadBackFacts read_back;
    ReadCommandFacts read_command;
    DownloadFacts download;
    FileFacts files;
    OptionFacts options;
    CatalogueFacts catalogue;
};

// The rows in model order.
const std::array<Chip, kModelCount>& chip_table();

inline const Chip& chip(Model m) { return chip_table()[static_cast<size_t>(m)]; }
