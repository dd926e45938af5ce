// CLogFile.cpp - the log file is a CDosFile in every respect.
#include "lib/CLogFile.h"

CLogFile::CLogFile(const char* path) : CDosFile(path) {}

CLogFile::~CLogFile() = default;

CLogFile& CLogFile::operator=(const CLogFile& other) = default;
