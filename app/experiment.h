// The experiment screen's module variables: the bench, the generator panel and the answer sheet.
#pragma once

#include "experiment_answers.h"
#include "experiment_bench.h"
#include "experiment_generator.h"
