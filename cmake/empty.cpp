// Keeps the gathered module library non-empty before any subsystem adds code.
