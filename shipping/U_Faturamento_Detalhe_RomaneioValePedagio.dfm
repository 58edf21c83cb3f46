inherited F__Faturamento_Detalhe_RomaneioValePedagio: TF_Faturamento_Detalhe_RomaneioValePedagio
  Caption = 'Detalhes CT-e Vale Pedagio'
  Position = poScreenCenter
  BorderStyle = bsDialog
  Width = 540
  Height = 260
  inherited ToolBar1: TToolBar
    inherited B_Novo: TSpeedButton
      Visible = False
    end
  end
  object lbledtFornecedorCnpj: TLabel
    Left = 8
    Top = 56
    Width = 180
    Height = 16
    Caption = 'CNPJ Fornecedor'
  end
  object edtFornecedorCnpj: TDBEdit
    Left = 8
    Top = 74
    Width = 180
    Height = 21
    DataField = 'FORNECEDOR_CNPJ'
    CharCase = ecUpperCase
  end
  object lbledtNumComprovante: TLabel
    Left = 200
    Top = 56
    Width = 180
    Height = 16
    Caption = 'Número Comprovante'
  end
  object edtNumComprovante: TDBEdit
    Left = 200
    Top = 74
    Width = 180
    Height = 21
    DataField = 'NUM_COMPROVANTE'
    CharCase = ecUpperCase
  end
  object lbledtResponsavelCnpj: TLabel
    Left = 8
    Top = 100
    Width = 180
    Height = 16
    Caption = 'CNPJ Responsável Pagamento'
  end
  object edtResponsavelCnpj: TDBEdit
    Left = 8
    Top = 118
    Width = 180
    Height = 21
    DataField = 'RESPONSAVEL_CNPJ'
    CharCase = ecUpperCase
  end
  object lbledtValor: TLabel
    Left = 200
    Top = 100
    Width = 180
    Height = 16
    Caption = 'Valor Vale Pedágio'
  end
  object edtValor: TDBEdit
    Left = 200
    Top = 118
    Width = 180
    Height = 21
    DataField = 'VALOR'
  end
  object lblcmbTipo: TLabel
    Left = 8
    Top = 144
    Width = 180
    Height = 16
    Caption = 'Tipo'
  end
  object cmbTipo: TDBLookupComboBox
    Left = 8
    Top = 162
    Width = 180
    Height = 21
  end
  object lblcmbCombinacao: TLabel
    Left = 200
    Top = 144
    Width = 300
    Height = 16
    Caption = 'Combinação Veicular'
  end
  object cmbCombinacao: TDBLookupComboBox
    Left = 200
    Top = 162
    Width = 300
    Height = 21
  end
end
