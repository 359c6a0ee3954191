#pragma once
// The material model in one include: the category vector, categories, exercises and the
// answer-word records.

#include "model/Ccwgapfill.h"
#include "model/Ckategoria.h"
#include "model/Cvektorkategorii.h"
#include "model/Cwyraz.h"
#include "model/Cznaki.h"
