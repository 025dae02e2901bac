// Stands in for MuPDF in the folders that may not use it: those that do not list pdf among their libraries.
#error "This folder may not include MuPDF."
