// Holds one global integer that starts at zero, without functions.
int kavTestingPlaceholder = 0;
