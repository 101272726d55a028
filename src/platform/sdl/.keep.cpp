// Keeps the desktop backend library non-empty while its sources are being written.
