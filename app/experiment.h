// The experiment screen's module variables: the bench and the generator panel.
#pragma once

#include "experiment_bench.h"
#include "experiment_generator.h"
