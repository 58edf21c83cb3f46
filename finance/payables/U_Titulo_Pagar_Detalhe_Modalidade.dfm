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
      Hint = 'Possibilita configurar o Dispositivo Óptico (Leitor CodBar)'
      ShowHint = True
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
    end
    object TabHSBC: TTabSheet
      Caption = 'HSBC'
      TabVisible = False
    end
    object TabBrasil: TTabSheet
      Caption = 'Banco do Brasil'
      TabVisible = False
    end
    object TabReal: TTabSheet
      Caption = 'Banco Real'
      TabVisible = False
    end
    object TabUnibanco: TTabSheet
      Caption = 'Unibanco'
      TabVisible = False
    end
    object TabCitibank: TTabSheet
      Caption = 'CitiBank'
      TabVisible = False
    end
    object TabItau: TTabSheet
      Caption = 'Itaú'
      TabVisible = False
    end
    object TabSantander: TTabSheet
      Caption = 'Santander'
      TabVisible = False
    end
    object TabBradescoCNAB240: TTabSheet
      Caption = 'Bradesco'
      TabVisible = False
    end
    object TbSSicoob: TTabSheet
      Caption = 'SICOOB'
      TabVisible = False
    end
    object tabSofisa: TTabSheet
      Caption = 'Sofisa'
      TabVisible = False
    end
    object tabBanrisul: TTabSheet
      Caption = 'Banrisul'
      TabVisible = False
    end
    object tabSafra: TTabSheet
      Caption = 'Safra'
      TabVisible = False
    end
  end
end
