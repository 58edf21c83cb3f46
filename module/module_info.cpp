// Identifies the module library to the host and to diagnostics.
extern "C" const char* faturamento_module_name()
{
    return "faturamento";
}
