inherited F_VerificaPeso: TF_VerificaPeso
  Caption = 'Verificação de Pesos'
  BorderStyle = bsDialog
  Position = poScreenCenter
  Width = 670
  Height = 470
  inherited ToolBar1: TToolBar
    object btnLiberarDivergencia: TSpeedButton
      Left = 60
      Top = 0
      Width = 58
      Height = 26
      Caption = 'Liberar Divergência'
      Hint = 'Liberar Divergência'
      ShowHint = True
      Flat = True
    end
  end
  object gbPesagem: TGroupBox
    Left = 8
    Top = 50
    Width = 650
    Height = 60
    Caption = 'Pesagem'
    object Label1: TLabel
      Left = 8
      Top = 16
      Width = 90
      Height = 16
      Caption = 'Pesagem'
    end
    object txtPesagem: TDBText
      Left = 8
      Top = 32
      Width = 250
      Height = 16
      Alignment = taRightJustify
      DataSource = DsPesagem
      DataField = 'PESAGEM'
    end
    object Label2: TLabel
      Left = 300
      Top = 16
      Width = 90
      Height = 16
      Caption = 'Peso Líquido'
    end
    object txtPesoLiquidoPesagem: TDBText
      Left = 300
      Top = 32
      Width = 100
      Height = 16
      Alignment = taRightJustify
      DataSource = DsPesagem
      DataField = 'PESO_LIQUIDO_PESAGEM'
      Font.Color = clNavy
      Font.Style = [fsBold]
    end
    object Label3: TLabel
      Left = 420
      Top = 16
      Width = 90
      Height = 16
      Caption = 'Tara'
    end
    object txtTaraPesagem: TDBText
      Left = 420
      Top = 32
      Width = 100
      Height = 16
      Alignment = taRightJustify
      DataSource = DsPesagem
      DataField = 'TARA_PESAGEM'
    end
    object Label4: TLabel
      Left = 540
      Top = 16
      Width = 90
      Height = 16
      Caption = 'Peso Bruto'
    end
    object txtPesoBrutoPesagem: TDBText
      Left = 540
      Top = 32
      Width = 100
      Height = 16
      Alignment = taRightJustify
      DataSource = DsPesagem
      DataField = 'PESO_BRUTO_PESAGEM'
    end
  end
  object gbRomaneio: TGroupBox
    Left = 8
    Top = 115
    Width = 650
    Height = 60
    Caption = 'Romaneio a Faturar'
    object Label5: TLabel
      Left = 8
      Top = 16
      Width = 90
      Height = 16
      Caption = 'Romaneio'
    end
    object txtRomaneio: TDBText
      Left = 8
      Top = 32
      Width = 100
      Height = 16
      Alignment = taRightJustify
      DataSource = DsPesagem
      DataField = 'ROMANEIO'
    end
    object Label6: TLabel
      Left = 115
      Top = 16
      Width = 90
      Height = 16
      Caption = 'Peso Ganchos'
    end
    object txtPesoGanchos: TDBText
      Left = 115
      Top = 32
      Width = 100
      Height = 16
      Alignment = taRightJustify
      DataSource = DsPesagem
      DataField = 'QUANTIDADE_GANCHO'
    end
    object Label7: TLabel
      Left = 222
      Top = 16
      Width = 90
      Height = 16
      Caption = 'Peso Pallet'
    end
    object txtPesoPallet: TDBText
      Left = 222
      Top = 32
      Width = 100
      Height = 16
      Alignment = taRightJustify
      DataSource = DsPesagem
      DataField = 'QUANTIDADE_PALLET'
    end
    object Label8: TLabel
      Left = 329
      Top = 16
      Width = 90
      Height = 16
      Caption = 'Peso Líquido'
    end
    object txtPesoLiquidoRomaneio: TDBText
      Left = 329
      Top = 32
      Width = 100
      Height = 16
      Alignment = taRightJustify
      DataSource = DsPesagem
      DataField = 'PESO_LIQUIDO_ROMANEIO'
    end
    object Label9: TLabel
      Left = 436
      Top = 16
      Width = 90
      Height = 16
      Caption = 'Qtde. Caixas'
    end
    object txtQtdeCaixasRomaneio: TDBText
      Left = 436
      Top = 32
      Width = 100
      Height = 16
      Alignment = taRightJustify
      DataSource = DsPesagem
      DataField = 'QTDE_CAIXAS_ROMANEIO'
    end
    object Label10: TLabel
      Left = 543
      Top = 16
      Width = 90
      Height = 16
      Caption = 'Peso Bruto'
    end
    object txtPesoBrutoRomaneio: TDBText
      Left = 543
      Top = 32
      Width = 100
      Height = 16
      Alignment = taRightJustify
      DataSource = DsPesagem
      DataField = 'PESO_BRUTO_ROMANEIO'
    end
  end
  object gbMesmaPesagem: TGroupBox
    Left = 8
    Top = 180
    Width = 650
    Height = 100
    Caption = 'Romaneios da Mesma Pesagem'
    object Label11: TLabel
      Left = 8
      Top = 16
      Width = 90
      Height = 16
      Caption = 'Peso Ganchos'
    end
    object txtPesoTotalGancho: TDBText
      Left = 8
      Top = 32
      Width = 100
      Height = 16
      Alignment = taRightJustify
      DataSource = DsPesoRomaneios
      DataField = 'PESO_TOTAL_GANCHO'
    end
    object Label12: TLabel
      Left = 115
      Top = 16
      Width = 90
      Height = 16
      Caption = 'Peso Pallet'
    end
    object txtPesoTotalPallet: TDBText
      Left = 115
      Top = 32
      Width = 100
      Height = 16
      Alignment = taRightJustify
      DataSource = DsPesoRomaneios
      DataField = 'PESO_TOTAL_PALLET'
    end
    object Label13: TLabel
      Left = 222
      Top = 16
      Width = 90
      Height = 16
      Caption = 'Peso Líquido'
    end
    object txtQuantidadePeso: TDBText
      Left = 222
      Top = 32
      Width = 100
      Height = 16
      Alignment = taRightJustify
      DataSource = DsPesoRomaneios
      DataField = 'QUANTIDADE_PESO'
    end
    object Label14: TLabel
      Left = 329
      Top = 16
      Width = 90
      Height = 16
      Caption = 'Qtde. Caixas'
    end
    object txtQuantidadeExpedido: TDBText
      Left = 329
      Top = 32
      Width = 100
      Height = 16
      Alignment = taRightJustify
      DataSource = DsPesoRomaneios
      DataField = 'QUANTIDADE_EXPEDIDO'
    end
    object Label15: TLabel
      Left = 436
      Top = 16
      Width = 90
      Height = 16
      Caption = 'Peso Bruto'
    end
    object txtPesoTotalExpedido: TDBText
      Left = 436
      Top = 32
      Width = 100
      Height = 16
      Alignment = taRightJustify
      DataSource = DsPesoRomaneios
      DataField = 'PESO_TOTAL_EXPEDIDO'
      Font.Color = clNavy
      Font.Style = [fsBold]
    end
    object Label16: TLabel
      Left = 8
      Top = 56
      Width = 90
      Height = 16
      Caption = 'Romaneios'
    end
    object txtRomaneiosPesagem: TDBText
      Left = 8
      Top = 72
      Width = 620
      Height = 16
      Alignment = taLeftJustify
      DataSource = DsPesoRomaneios
      DataField = 'ROMANEIO'
    end
  end
  object gbDiferenca: TGroupBox
    Left = 8
    Top = 285
    Width = 650
    Height = 60
    Caption = 'Diferença'
    object lblDiferencaTexto: TLabel
      Left = 8
      Top = 24
      Width = 330
      Height = 16
      Caption = '(Peso Líquido da Pesagem - Peso Bruto dos Romaneios)'
    end
    object lbl_dif_peso_bruto: TLabel
      Left = 400
      Top = 24
      Width = 200
      Height = 16
      Alignment = taRightJustify
      Font.Color = clRed
      Font.Style = [fsBold]
    end
  end
  object gbDiferencaLocalEmbarque: TGroupBox
    Left = 8
    Top = 350
    Width = 650
    Height = 80
    Caption = 'Diferença'
    object Label17: TLabel
      Left = 8
      Top = 16
      Width = 90
      Height = 16
      Caption = 'Caixaria'
    end
    object txtDiferencaCaixaria: TDBText
      Left = 8
      Top = 32
      Width = 100
      Height = 16
      Alignment = taRightJustify
      DataSource = DsPesagem
      DataField = 'DIFERENCA_PESO_CAIXARIA'
    end
    object Label18: TLabel
      Left = 160
      Top = 16
      Width = 90
      Height = 16
      Caption = 'Tendal'
    end
    object txtDiferencaTendal: TDBText
      Left = 160
      Top = 32
      Width = 100
      Height = 16
      Alignment = taRightJustify
      DataSource = DsPesagem
      DataField = 'DIFERENCA_PESO_TENDAL'
    end
    object Label19: TLabel
      Left = 312
      Top = 16
      Width = 90
      Height = 16
      Caption = 'Total'
    end
    object txtDiferencaTotal: TDBText
      Left = 312
      Top = 32
      Width = 100
      Height = 16
      Alignment = taRightJustify
      DataSource = DsPesagem
      DataField = 'DIFERENCA_PESO'
    end
    object Label20: TLabel
      Left = 112
      Top = 32
      Width = 20
      Height = 16
      Caption = 'kg'
    end
    object Label21: TLabel
      Left = 264
      Top = 32
      Width = 20
      Height = 16
      Caption = 'kg'
    end
    object Label22: TLabel
      Left = 416
      Top = 32
      Width = 20
      Height = 16
      Caption = 'kg'
    end
  end
end
