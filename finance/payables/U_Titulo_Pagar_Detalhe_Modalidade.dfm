inherited F_Titulo_Pagar_Detalhe_Modalidade: TF_Titulo_Pagar_Detalhe_Modalidade
  Caption = 'Modalidade de Pagamento'
  Width = 900
  Height = 600
  ClientWidth = 892
  ClientHeight = 540
  inherited ToolBar1: TToolBar
    inherited B_Novo: TSpeedButton
      Left = 0
      Width = 76
    end
    inherited B_Grava: TSpeedButton
      Left = 76
      Width = 76
    end
    inherited B_Sair: TSpeedButton
      Left = 152
      Width = 76
    end
    object B_AtualizaCadForn: TSpeedButton
      Left = 228
      Top = 0
      Width = 140
      Height = 26
      Caption = '&Atualizar Fornecedor'
      Hint = 'Atualizar dados de conta corrente no cadastro do fornecedor'
      ShowHint = True
      Flat = True
    end
    object B_Leitor: TSpeedButton
      Left = 368
      Top = 0
      Width = 76
      Height = 26
      Caption = '&Leitor'
      Flat = True
    end
  end
  object Panel1: TPanel
    Align = alTop
    Height = 40
    BevelOuter = bvNone
    object Label1: TLabel
      Left = 8
      Top = 12
      Width = 40
      Height = 15
      Caption = 'Banco'
    end
    object DBEdit2: TDBEdit
      Left = 52
      Top = 9
      Width = 60
      Height = 21
      DataSource = DS_Modalidade
      DataField = 'CODIGO_BANCO_MODALIDADE'
    end
    object SpeedButton6: TSpeedButton
      Left = 114
      Top = 9
      Width = 22
      Height = 21
      Caption = '...'
      Hint = 'Pesquisa Banco'
      ShowHint = True
    end
    object SpeedButton7: TSpeedButton
      Left = 138
      Top = 9
      Width = 22
      Height = 21
      Caption = '+'
      Hint = 'Cadastrar Bancos'
      ShowHint = True
    end
    object DBText1: TDBText
      Left = 166
      Top = 12
      Width = 400
      Height = 15
      DataSource = DS_Modalidade
      DataField = 'BANCO_MODALIDADE'
    end
  end
  object PageControl1: TPageControl
    Align = alClient
    object TabBradesco: TTabSheet
      Caption = 'Bradesco'
      TabVisible = False
      object PageControl2: TPageControl
        Align = alClient
        object TabSheet_cc: TTabSheet
          Caption = 'Crédito em Conta Corrente'
        end
        object TabSheet_doc: TTabSheet
          Caption = 'DOC - Documento de Ordem de Crédito'
        end
        object TabSheet_terceiro: TTabSheet
          Caption = 'Título de Terceiro'
        end
        object TabSheet_ChequeOp: TTabSheet
          Caption = 'Cheque OP'
        end
        object TabDDA: TTabSheet
          Caption = 'Rastreamento de Títulos (DDA)'
        end
      end
    end
    object TabHSBC: TTabSheet
      Caption = 'HSBC'
      TabVisible = False
      object PageControl3: TPageControl
        Align = alClient
        object TabSheet1: TTabSheet
          Caption = 'Crédito em Conta Corrente'
        end
        object TabSheet2: TTabSheet
          Caption = 'Liquidação de Títulos em Carteira de Cobrança no HSBC'
        end
      end
    end
    object TabBrasil: TTabSheet
      Caption = 'Banco do Brasil'
      TabVisible = False
      object dbFormaLancamento: TComboBox
        Align = alTop
        Height = 21
        Style = csDropDownList
      end
      object pgFormaLancBB: TPageControl
        Align = alClient
        object TabCreditoCCBB: TTabSheet
          Caption = 'Crédito em Conta Corrente'
        end
        object TabDupBancariaBB: TTabSheet
          Caption = 'Liquidação de Títulos em Carteira de Cobrança'
        end
        object TabTributoBB: TTabSheet
          Caption = 'Tributo'
        end
      end
    end
    object TabReal: TTabSheet
      Caption = 'Banco Real'
      TabVisible = False
      object pgFormaLancReal: TPageControl
        Align = alClient
        object TabCreditoCCReal: TTabSheet
          Caption = 'Crédito em Conta Corrente'
        end
        object TabDupBancariaReal: TTabSheet
          Caption = 'Liquidação de Títulos em Carteira de Cobrança'
        end
        object TabTributoReal: TTabSheet
          Caption = 'Tributo '
        end
        object TabIpvaReal: TTabSheet
          Caption = 'Ipva'
        end
      end
    end
    object TabUnibanco: TTabSheet
      Caption = 'Unibanco'
      TabVisible = False
      object pgFormaLancUnb: TPageControl
        Align = alClient
        object TabCreditoCCUnb: TTabSheet
          Caption = 'Crédito em Conta Corrente'
        end
        object TabDupBancariaUnb: TTabSheet
          Caption = 'Liquidação de Títulos em Carteira de Cobrança'
        end
        object TabTributoUnb: TTabSheet
          Caption = 'Tributo '
        end
      end
    end
    object TabCitibank: TTabSheet
      Caption = 'CitiBank'
      TabVisible = False
      object pgFormaLancCtb: TPageControl
        Align = alClient
        object TabCreditoCCCtb: TTabSheet
          Caption = 'Crédito em Conta Corrente'
        end
        object TabDupBancariaCtb: TTabSheet
          Caption = 'Liquidação de Títulos em Carteira de Cobrança'
        end
      end
    end
    object TabItau: TTabSheet
      Caption = 'Itaú'
      TabVisible = False
      object pgFormaLancItau: TPageControl
        Align = alClient
        object TabCreditoCCItau: TTabSheet
          Caption = 'Crédito em Conta Corrente'
        end
        object TabDupBancariaItau: TTabSheet
          Caption = 'Liquidação de Títulos em Carteira de Cobrança'
        end
        object TabTributoItau: TTabSheet
          Caption = 'Tributo '
        end
        object TabIpvaItau: TTabSheet
          Caption = 'Ipva'
        end
        object tbPIX: TTabSheet
          Caption = 'Pix'
        end
      end
    end
    object TabSantander: TTabSheet
      Caption = 'Santander'
      TabVisible = False
      object pgFormaLancSantander: TPageControl
        Align = alClient
        object TabCreditoCCSantander: TTabSheet
          Caption = 'Crédito em Conta Corrente'
        end
        object TabDupBancariaSantander: TTabSheet
          Caption = 'Liquidação de Títulos em Carteira de Cobrança'
        end
        object TabTributoSantander: TTabSheet
          Caption = 'Tributo '
        end
        object TabIpvaSantander: TTabSheet
          Caption = 'Ipva'
        end
        object TabContasTributosComCodigoBarrasSantander: TTabSheet
          Caption = 'Contas e Tributos com Código de Barras'
        end
      end
    end
    object TabBradescoCNAB240: TTabSheet
      Caption = 'Bradesco'
      TabVisible = False
      object pgFormaLancBradesco: TPageControl
        Align = alClient
        object TabCreditoCCBradesco: TTabSheet
          Caption = 'Crédito em Conta Corrente'
        end
        object TabDupBancariaBradesco: TTabSheet
          Caption = 'Liquidação de Títulos em Carteira de Cobrança'
        end
        object TabTributoBradesco: TTabSheet
          Caption = 'Tributo '
        end
        object TabIpvaBradeco: TTabSheet
          Caption = 'Ipva'
        end
        object TabContasTributosComCodigoBarras: TTabSheet
          Caption = 'Contas e Tributos com Código de Barras'
        end
        object TabPix: TTabSheet
          Caption = 'Pix'
        end
      end
    end
    object TbSSicoob: TTabSheet
      Caption = 'SICOOB'
      TabVisible = False
      object PgCSicoob: TPageControl
        Align = alClient
        object TbSCreditoCCSicoob: TTabSheet
          Caption = 'Crédito em Conta Corrente'
        end
        object TbSDupBancariaSicoob: TTabSheet
          Caption = 'Liquidação de Títulos em Carteira de Cobrança'
        end
        object TbSContasTributosComCodigoBarrasSicoob: TTabSheet
          Caption = 'Contas e Tributos com Código de Barras'
        end
        object TbSTributoSicoob: TTabSheet
          Caption = 'Tributo '
        end
      end
    end
    object tabSofisa: TTabSheet
      Caption = 'Sofisa'
      TabVisible = False
      object pgcSofisaTipoDocumentos: TPageControl
        Align = alClient
        object tabSofisaContaCorrente: TTabSheet
          Caption = 'Crédito em Conta Corrente'
        end
        object tabSofisaTT: TTabSheet
          Caption = 'Liquidação de Títulos em Carteira de Cobrança'
        end
        object tabSofisaContasTributosComCodigoBarras: TTabSheet
          Caption = 'Contas e Tributos com Código de Barras'
        end
        object tabSofisaTributo: TTabSheet
          Caption = 'Tributo'
        end
        object tabSofisaPIX: TTabSheet
          Caption = 'PIX'
        end
      end
    end
    object tabBanrisul: TTabSheet
      Caption = 'Banrisul'
      TabVisible = False
      object pgcBanrisulTipoDocumentos: TPageControl
        Align = alClient
        object tabBanrisulContaCorrente: TTabSheet
          Caption = 'Crédito em Conta Corrente'
        end
        object tabBanrisulTT: TTabSheet
          Caption = 'Liquidação de Títulos em Carteira de Cobrança'
        end
        object tabBanrisulContasTributosComCodigoBarras: TTabSheet
          Caption = 'Contas e Tributos com Código de Barras'
        end
        object tabBanrisulTributo: TTabSheet
          Caption = 'Tributo'
        end
      end
    end
    object tabSafra: TTabSheet
      Caption = 'Safra'
      TabVisible = False
      object pgcSafraTipoDocumentos: TPageControl
        Align = alClient
        object tabSafraContaCorrente: TTabSheet
          Caption = 'Crédito em Conta Corrente'
        end
        object tabSafraTitulo: TTabSheet
          Caption = 'Liquidação de Títulos em Carteira de Cobrança'
        end
      end
    end
  end
end
